<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The publisher's splash: fades in, stays, fades out; a click cuts it short. Each logo is a
	     picture with the maker's name under it, a text that fades with it. -->
	<resource name="quenbys_logo" type="scene_resource">
		<geometry name="bg" model="logo_bg" motion="m_show" local="1 0 0 0 1 0 0 0 1 512 384 10">
			<add_motion name="appear" first="0" last="1" length="0.5"/><add_motion name="working" first="1" last="2" length="1.5"/><add_motion name="disappear" first="2" last="3" length="0.5"/>
		</geometry>
		<geometry name="logo" model="logo_quenbys" motion="m_show" local="1 0 0 0 1 0 0 0 1 512 384 0">
			<add_motion name="appear" first="0" last="1" length="0.5"/><add_motion name="working" first="1" last="2" length="1.5"/><add_motion name="disappear" first="2" last="3" length="0.5"/>
			<text name="name" model="frame_400_40" local="1 0 0 0 1 0 0 0 1 0 -88 -1" font_id="1" alignment="cc" text_id="logos\quenbys"/>
		</geometry>
	</resource>
	<!-- The developer's splash, shown first when there is no splash group. -->
	<resource name="ovimex_logo" type="scene_resource">
		<geometry name="bg" model="logo_bg" motion="m_show" local="1 0 0 0 1 0 0 0 1 512 384 10">
			<add_motion name="appear" first="0" last="1" length="0.5"/><add_motion name="working" first="1" last="2" length="1.5"/><add_motion name="disappear" first="2" last="3" length="0.5"/>
		</geometry>
		<geometry name="logo" model="logo_ovimex" motion="m_show" local="1 0 0 0 1 0 0 0 1 512 384 0">
			<add_motion name="appear" first="0" last="1" length="0.5"/><add_motion name="working" first="1" last="2" length="1.5"/><add_motion name="disappear" first="2" last="3" length="0.5"/>
			<text name="name" model="frame_400_40" local="1 0 0 0 1 0 0 0 1 0 -88 -1" font_id="1" alignment="cc" text_id="logos\ovimex"/>
		</geometry>
	</resource>
</resources>
